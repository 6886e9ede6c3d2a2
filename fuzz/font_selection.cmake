dorvex_fuzz(NAME font_selection SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/font_selection.cpp DEPS dorvex::graphics)
