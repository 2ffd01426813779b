# make run    build the engine for this machine and start it
# make test   build every preset, check the style and run all tests
# make bench  measure speed and memory
# make fuzz   run each fuzzer for FUZZ_SECONDS
#
# Each installs the Debian packages that it needs, if they are missing.

MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

NATIVE := $(if $(filter i%86,$(shell uname -m)),linux-x86,linux-x64)
PROGRAM := build/$(NATIVE)/torvik-$(NATIVE)
PRESETS := linux-x64 linux-x86 win-x64 win-x86 sanitize fuzz
SOURCES = $(shell find src tests -name '*.cpp' -o -name '*.h')

RUN_PACKAGES := g++ cmake
FUZZ_PACKAGES := $(RUN_PACKAGES) clang libclang-rt-dev
TEST_PACKAGES := $(FUZZ_PACKAGES) g++-multilib googletest clang-format clang-tidy python3 polyglot \
	g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386

.PHONY: run native test test-packages lint bench fuzz clean $(PRESETS:%=test-%)
.NOTPARALLEL:

run: native
	@exec $(PROGRAM)

# Standard input and output belong to the engine, so the build keeps away from both.
native:
	@{ tools/install $(RUN_PACKAGES) && \
	   cmake --preset $(NATIVE) -DTORVIK_TESTS=OFF --compile-no-warning-as-error && \
	   cmake --build --preset $(NATIVE) -j $(JOBS) --target torvik-$(NATIVE); } </dev/null >&2

test: $(PRESETS:%=test-%) lint

test-packages:
	@tools/install $(TEST_PACKAGES)

$(PRESETS:%=test-%): test-%: test-packages
	cmake --preset $*
	cmake --build --preset $* -j $(JOBS)
	$(if $(filter linux-x86 win-%,$*),tools/with-x86 )ctest --preset $* -j $(JOBS)

# clang-tidy checks each source with the flags of a preset that builds it.
WINDOWS_UNITS = $(wildcard src/platform/windows/*.cpp tests/*/windows/*.cpp) src/selfcheck/entry.cpp
FUZZ_UNITS = $(wildcard tests/fuzz/*.cpp)
OTHER_UNITS = $(filter-out $(WINDOWS_UNITS) $(FUZZ_UNITS) %.h,$(SOURCES))
MINGW_HEADERS = $(shell i686-w64-mingw32-g++-posix -print-file-name=include/c++)
WINDOWS_FLAGS = -Wno-ignored-optimization-argument \
	-isystem$(MINGW_HEADERS) -isystem$(MINGW_HEADERS)/i686-w64-mingw32
tidy = cmake --preset $1 >/dev/null && \
	echo $2 | xargs -n 1 -P $(JOBS) clang-tidy --quiet -p build/$1 \
	$(addprefix --extra-arg=,-fno-caret-diagnostics $3)

lint: test-packages
	@clang-format --dry-run --Werror $(SOURCES) tools/*.c
	@$(call tidy,sanitize,$(OTHER_UNITS))
	@$(call tidy,fuzz,$(FUZZ_UNITS))
	@$(call tidy,win-x86,$(WINDOWS_UNITS),$(WINDOWS_FLAGS))
	@echo "clang-format and clang-tidy are clean"

bench: native
	@tools/install python3 valgrind
	tools/bench.py $(PROGRAM)

fuzz:
	@tools/install $(FUZZ_PACKAGES)
	cmake --preset fuzz -DTORVIK_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build --preset fuzz -j $(JOBS) --target fuzz

clean:
	rm -rf build
