# Cross-build for 32-bit ARM (armhf) with Debian's cross compiler; the tests run through
# qemu-user. Boost is header-only and taken from the build machine through a folder that
# holds nothing but its headers, so no header of the build machine's C library can shadow
# the target's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

set(CMAKE_FIND_ROOT_PATH /usr/arm-linux-gnueabihf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)

# A 64-bit time_t, so that today's date still reads after January 2038.
add_compile_definitions(_FILE_OFFSET_BITS=64 _TIME_BITS=64)

set(OMNA_BOOST_HEADERS "${CMAKE_BINARY_DIR}/boost-headers")
file(MAKE_DIRECTORY "${OMNA_BOOST_HEADERS}")
file(CREATE_LINK /usr/include/boost "${OMNA_BOOST_HEADERS}/boost" SYMBOLIC)
set(Boost_INCLUDE_DIR "${OMNA_BOOST_HEADERS}")
set(Boost_NO_SYSTEM_PATHS ON)

# GoogleTest is built from its sources with the cross compiler.
set(OMNA_GTEST_SOURCE_DIR /usr/src/googletest)
