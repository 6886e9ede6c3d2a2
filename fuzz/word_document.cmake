dorvex_fuzz(NAME word_document SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/word_document.cpp DEPS dorvex::ooxml_word)
