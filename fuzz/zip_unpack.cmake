dorvex_fuzz(NAME zip_unpack SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/zip_unpack.cpp DEPS dorvex::common_zip dorvex::common_text)
