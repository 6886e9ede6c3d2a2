dorvex_fuzz(NAME sheet_values SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/sheet_values.cpp DEPS dorvex::ooxml_sheet)
