dorvex_fuzz(NAME ooxml_package SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/ooxml_package.cpp DEPS dorvex::ooxml_word dorvex::ooxml_package dorvex::common_text)
