dorvex_fuzz(NAME txt_numbering SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/txt_numbering.cpp DEPS dorvex::txt)
