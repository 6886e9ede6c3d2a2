dorvex_fuzz(NAME conversion_params SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/conversion_params.cpp DEPS dorvex::converter dorvex::common_xml)
