# The hardening Debian builds its packages with (dpkg-buildflags): fortified
# string and memory functions where the compiler optimises, a stack
# protector, position-independent programs and a read-only relocation table
# bound at start-up. The sanitizer and fuzz builds keep their own
# instrumentation: fortified functions would hide bugs from AddressSanitizer.
option(TARNEL_HARDENING "Build with Debian's hardening flags" ON)
if(NOT TARNEL_HARDENING)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)

string(FIND "${CMAKE_CXX_FLAGS}" "-fsanitize" sanitized)
if(NOT TARNEL_FUZZ AND sanitized EQUAL -1)
  # Needs optimisation; a Debug build would only warn about it.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
