if(TARGET dorvex_graphics)
  dorvex_fuzz(NAME raster_image SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/raster_image.cpp DEPS dorvex::graphics)
endif()
