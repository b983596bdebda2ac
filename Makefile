# A thin front for the CMake presets. README.md lists what each target does and the variables below.
#
#   make                  libbsp.so and engine_day in build/native, build/powerpc and build/e500v2
#   make run              the library on the virtual board, with a debug shell
#   make test             every test on asan, powerpc and e500v2
#   make test ONLY=...    folders of tests/, each on those targets that have it
#   make samples          the documents' commands and transcripts, on build/native and a board's root
#   make bench            the benchmarks
#   make format           formats the sources; `make check-format` and `make tidy` only check them
#   make clean            removes build/, the virtual board's flash with it

# Targets: native, asan, tsan, powerpc, e500v2. Only the thread sanitizer's is never picked unasked.
ONLY ?=
ON ?= $(if $(ONLY),native asan powerpc e500v2,asan powerpc e500v2)
JOBS ?= $(shell nproc)
SOURCES = $(shell find bench bsp cmake include product sim tests examples \
                       -name '*.[ch]' -o -name '*.[ch]pp' 2>/dev/null)

.PHONY: all run test samples bench format check-format tidy clean
.NOTPARALLEL:

all: configure-native configure-powerpc configure-e500v2
	cmake --build --preset native -j$(JOBS) --target bsp engine_day
	cmake --build --preset powerpc -j$(JOBS) --target bsp engine_day
	cmake --build --preset e500v2 -j$(JOBS) --target bsp engine_day

run: configure-native
	@cmake --build --preset native -j$(JOBS) --target bsp_host </dev/null >&2
	@build/native/bsp_host --state build/board-state

# The e500v2 tests compare the board's build with the other two, which they build first.
test: $(sort $(ON:%=configure-%) $(if $(filter e500v2,$(ON)),configure-native configure-powerpc))
	@tools/run-tests $(JOBS) "$(ON)" "$(ONLY)"

# The builds that the documents' blocks start keep to JOBS too. The board's root that docs/BOARD.md assembles
# takes the e500v2 preset's SPE builds of mbedTLS and nPth.
samples: configure-native configure-e500v2
	cmake --build --preset native -j$(JOBS) --target bsp bsp_host
	cmake --build --preset e500v2 -j$(JOBS) --target mbedcrypto npth
	CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) tools/samples run README.md docs/*.md

bench: configure-native
	cmake --build --preset native -j$(JOBS) --target bsp_bench
	build/native/bsp_bench --bsp_console=build/native/bench-console.txt $(BENCH_FLAGS)

format: packages-lint
	@clang-format -i $(SOURCES)

check-format: packages-lint
	@clang-format --dry-run --Werror $(SOURCES)

tidy: packages-lint configure-native
	@tools/tidy $(JOBS) "$(ONLY)"

clean:
	rm -rf build

configure-%: packages-%
	@tools/configure-preset $* </dev/null >&2

packages-%:
	@tools/install-packages $* </dev/null >&2
