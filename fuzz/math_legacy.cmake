dorvex_fuzz(NAME math_legacy SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/math_legacy.cpp DEPS dorvex::ooxml_word)
