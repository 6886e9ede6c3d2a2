dorvex_fuzz(NAME drawing_props SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/drawing_props.cpp HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/ElementRoundTrip.h DEPS dorvex::ooxml_drawing dorvex::common_xml)
