dorvex_fuzz(NAME utf8 SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/utf8.cpp DEPS dorvex::common_text)
