# One place for the language standard, the warnings and the Qt strictness defines.
add_library(project_options INTERFACE)
target_compile_features(project_options INTERFACE cxx_std_20)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(project_options INTERFACE
    -Wall -Wextra -Wpedantic -Wold-style-cast -Woverloaded-virtual -Wnon-virtual-dtor)
  if(TALVERNIX_WERROR)
    target_compile_options(project_options INTERFACE -Werror)
  endif()
elseif(MSVC)
  target_compile_options(project_options INTERFACE /W4 /utf-8)
endif()
# windows.h without its min/max macros and its rarely used parts, wherever it is included.
if(WIN32)
  target_compile_definitions(project_options INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN)
endif()

add_library(qt_options INTERFACE)
target_compile_definitions(qt_options INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
