dorvex_fuzz(NAME math_model SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/math_model.cpp DEPS dorvex::ooxml_word)
