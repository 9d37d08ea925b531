# The programs find their data beside themselves: assets/ links to the checkout, generated/ is made by the build.

file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
set(TALVANE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${TALVANE_GENERATED_DIR})

# Each recipe in cmake/generated/ declares a target and adds it to the dependencies of this one.
add_custom_target(assets)
file(GLOB recipes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/generated/*.cmake)
foreach(recipe IN LISTS recipes)
  include(${recipe})
endforeach()
