dorvex_fuzz(NAME sheet_model SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/sheet_model.cpp DEPS dorvex::ooxml_sheet dorvex::ooxml_package dorvex::common_text)
