dorvex_fuzz(NAME ooxml_value_types SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/ooxml_value_types.cpp DEPS dorvex::ooxml_types)
