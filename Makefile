# A thin front for the CMake presets.
#
#   make          the library and the engine's test program, libbsp.so and engine_day, in build/native (x86-64),
#                 build/powerpc (run under qemu-ppc) and build/e500v2 (the board's cores)
#   make run      the library on the virtual board, with a debug shell
#   make test     all tests; ONLY="cpld buses" picks folders of tests/, ON=asan, ON=powerpc or ON=e500v2 one
#                 target. The e500v2 tests check its build against the other two, and build those first.
#   make bench    the benchmarks
#   make format   formats the sources; `make check-format` and `make tidy` only check them

ON ?= asan powerpc e500v2
ONLY ?=
JOBS ?= $(shell nproc)
SOURCES = $(shell find bench bsp include product sim tests examples \
                       -name '*.[ch]' -o -name '*.[ch]pp' 2>/dev/null)

.PHONY: all run test bench format check-format tidy clean
.NOTPARALLEL:

all: configure-native configure-powerpc configure-e500v2
	cmake --build --preset native --target bsp engine_day
	cmake --build --preset powerpc --target bsp engine_day
	cmake --build --preset e500v2 --target bsp engine_day

run: configure-native
	@cmake --build --preset native --target bsp_host </dev/null >&2
	@build/native/bsp_host --state build/board-state

test: $(ON:%=test-%)

test-%: configure-%
	cmake --build --preset $* --target $(if $(ONLY),$(ONLY:%=test_%),tests)
	@for folder in $(or $(ONLY),.); do \
	    ctest --test-dir build/$*/tests/$$folder -j$(JOBS) --output-on-failure --no-tests=error || exit; \
	done

# The board's tree has no virtual board: its tests compare its build with the other two, which they build
# first. Of the folders in ONLY it runs those that it has.
test-e500v2: configure-native configure-powerpc configure-e500v2
	@folders=$$(cd build/e500v2 && ls -d $(or $(ONLY:%=tests/%),.) 2>/dev/null); \
	[ -n "$$folders" ] || { echo "build/e500v2 has none of the tests in: $(ONLY)"; exit 0; }; \
	set -ex; \
	cmake --build --preset native --target bsp engine_day; \
	cmake --build --preset powerpc --target engine_day; \
	cmake --build --preset e500v2 --target bsp engine_day; \
	for folder in $$folders; do \
	    ctest --test-dir build/e500v2/$$folder -j$(JOBS) --output-on-failure --no-tests=error; \
	done

bench: configure-native
	cmake --build --preset native --target bsp_bench
	build/native/bsp_bench --bsp_console=build/native/bench-console.txt $(BENCH_FLAGS)

format: packages-lint
	@clang-format -i $(SOURCES)

check-format: packages-lint
	@clang-format --dry-run --Werror $(SOURCES)

tidy: packages-lint configure-native
	run-clang-tidy -quiet -j$(JOBS) -p build/native '^$(CURDIR)/(bsp|product)/$(ONLY)'

clean:
	rm -rf build

configure-%: packages-%
	@test -f build/$*/build.ninja || cmake --preset $* </dev/null >&2

packages-%:
	@tools/install-packages $* </dev/null >&2
