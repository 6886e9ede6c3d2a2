dorvex_fuzz(NAME editor_docbin SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/editor_docbin.cpp
  DEPS dorvex::editor_binary dorvex::ooxml_word)
