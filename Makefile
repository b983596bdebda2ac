# A thin front for the CMake presets.
#
#   make          the shipped library: build/native/libbsp.so and build/powerpc/libbsp.so
#   make run      the library on the virtual board, with a debug shell
#   make test     all tests; ONLY="cpld buses" picks folders of tests/, ON=asan or ON=powerpc one target
#   make bench    the benchmarks
#   make format   formats the sources; `make check-format` and `make tidy` only check them

ON ?= asan powerpc
ONLY ?=
JOBS ?= $(shell nproc)
SOURCES = $(shell find bench bsp include product sim tests examples \
                       -name '*.[ch]' -o -name '*.[ch]pp' 2>/dev/null)

.PHONY: all run test bench format check-format tidy clean
.NOTPARALLEL:

all: configure-native configure-powerpc
	cmake --build --preset native --target bsp
	cmake --build --preset powerpc --target bsp

run: configure-native
	@cmake --build --preset native --target bsp_host </dev/null >&2
	@build/native/bsp_host --state build/board-state

test: $(ON:%=test-%)

test-%: configure-%
	cmake --build --preset $* --target $(if $(ONLY),$(ONLY:%=test_%),tests)
	@for folder in $(or $(ONLY),.); do \
	    ctest --test-dir build/$*/tests/$$folder -j$(JOBS) --output-on-failure --no-tests=error || exit; \
	done

bench: configure-native
	cmake --build --preset native --target bsp_bench
	build/native/bsp_bench $(BENCH_FLAGS)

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
