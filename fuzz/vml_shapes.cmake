dorvex_fuzz(NAME vml_shapes SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/vml_shapes.cpp DEPS dorvex::ooxml_word dorvex::common_text dorvex::common_xml)
