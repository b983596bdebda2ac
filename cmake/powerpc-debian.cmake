# Debian's PowerPC cross compiler: the build that the tests run under qemu-ppc, since nothing that links
# Debian's C library runs on an e500v2. It emits classic floating point, which those cores lack; the board's
# build is e500v2.cmake.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(CMAKE_C_COMPILER powerpc-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER powerpc-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc -L /usr/powerpc-linux-gnu)
