dorvex_fuzz(NAME word_drawing SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/word_drawing.cpp HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/ElementRoundTrip.h DEPS dorvex::ooxml_word dorvex::common_xml)
