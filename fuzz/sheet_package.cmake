dorvex_fuzz(NAME sheet_package SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/sheet_package.cpp DEPS dorvex::ooxml_sheet dorvex::ooxml_package dorvex::common_text)
