dorvex_fuzz(NAME format_checker SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/format_checker.cpp DEPS dorvex::converter dorvex::common_text)
