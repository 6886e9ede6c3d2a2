dorvex_fuzz(NAME section_properties SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/section_properties.cpp DEPS dorvex::ooxml_word dorvex::ooxml_drawing dorvex::common_xml)
