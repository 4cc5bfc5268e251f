# Entry points: `make run`, `make test`, `make bench` (and `make release`, which builds what bench runs).
# Each installs what is missing first.
JOBS ?= $(shell nproc)
DATA ?= data/sample
FRAMES ?=
# The input script of `make run`: the sample's playthrough, whose stages bound the run by themselves (an
# input script by frames runs 1200 frames, then the save demo; INPUT= runs without one, for 150 frames).
INPUT ?= apps/kestrel/input/playthrough.txt

.PHONY: deps run test test-build release bench format clean

deps:
	@scripts/install-deps

run: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug --target kestrel -j $(JOBS)
	./build/debug/kestrel --data $(DATA) $(if $(FRAMES),--frames $(FRAMES),$(if $(INPUT),$(if $(filter %playthrough.txt,$(INPUT)),,--frames 1200),--frames 150)) $(if $(INPUT),--input $(INPUT))

# The sanitised build of everything, tests included, without running them.
test-build: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

test: test-build
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --preset asan -j $(JOBS)

# The optimised host and benchmarks, built but not run.
release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target kestrel kestrel_bench -j $(JOBS)

bench: release
	./build/release/kestrel_bench

format:
	find src apps tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build

# The libFuzzer harnesses of fuzz/ (clang): FUZZ_SECONDS per harness, FUZZ_JOBS harnesses at once,
# HARNESSES to run only some. Prints execs and what was found; reproducers go to build/fuzz/artifacts/.
FUZZ_SECONDS ?= 180
FUZZ_JOBS ?= 1
HARNESSES ?=
.PHONY: fuzz
fuzz: deps
	JOBS=$(JOBS) scripts/fuzz-run --seconds $(FUZZ_SECONDS) --jobs $(FUZZ_JOBS) $(HARNESSES)
