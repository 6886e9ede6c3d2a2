dorvex_fuzz(NAME txt_reader SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/txt_reader.cpp DEPS dorvex::txt)
