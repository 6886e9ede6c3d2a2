dorvex_fuzz(NAME encrypted_package SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/encrypted_package.cpp DEPS dorvex::common_crypt dorvex::common_text)
