dorvex_fuzz(NAME docx_to_text SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/docx_to_text.cpp DEPS dorvex::txt dorvex::common_text)
