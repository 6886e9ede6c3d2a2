dorvex_fuzz(NAME xml_reader SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/xml_reader.cpp DEPS dorvex::common_xml)
