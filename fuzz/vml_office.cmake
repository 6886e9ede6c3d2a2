dorvex_fuzz(NAME vml_office SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/vml_office.cpp DEPS dorvex::ooxml_word dorvex::common_text dorvex::common_xml)
