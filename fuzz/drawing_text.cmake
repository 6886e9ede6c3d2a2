dorvex_fuzz(NAME drawing_text SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/drawing_text.cpp HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/ElementRoundTrip.h DEPS dorvex::ooxml_drawing dorvex::common_xml)
