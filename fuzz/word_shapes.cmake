dorvex_fuzz(NAME word_shapes SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/word_shapes.cpp HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/ElementRoundTrip.h DEPS dorvex::ooxml_word dorvex::common_text dorvex::common_xml)
