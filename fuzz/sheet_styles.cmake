dorvex_fuzz(NAME sheet_styles SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/sheet_styles.cpp DEPS dorvex::ooxml_sheet dorvex::ooxml_package dorvex::common_text)
