# Entry points: `make run`, `make test`, `make bench` (and `make release`, which builds what run and bench
# run), `make dev` for the edit loop. Each installs what is missing first.
JOBS ?= $(shell nproc)
DATA ?= data/sample
FRAMES ?=
# The input script of `make run`: the sample's playthrough, whose stages bound the run by themselves (an
# input script by frames runs 1200 frames, then the save demo; INPUT= runs without one, for 450 frames).
INPUT ?= apps/kestrel/input/playthrough.txt

.PHONY: deps run test test-build release bench dev dev-test format clean

deps:
	@scripts/install-deps

# The optimised host (the release build, which `make release` and CI build too: no build of its own).
run: deps
	cmake --preset release -DKESTREL_EXTRA_FLAGS= >/dev/null
	cmake --build --preset release --target kestrel -j $(JOBS)
	./build/release/kestrel --data $(DATA) $(if $(FRAMES),--frames $(FRAMES),$(if $(INPUT),$(if $(filter %playthrough.txt,$(INPUT)),,--frames 1200),)) $(if $(INPUT),--input $(INPUT))

# The sanitised build of everything (clang, unity batches), tests and fuzz harnesses included, without
# running them.
test-build: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

# The plays the tests play as scripts/game-coverage would are recorded in PLAY_PROFILES, which `game-coverage
# --test-plays` then takes instead of playing them again (tests/game/app/PlayProfiles.h).
PLAY_PROFILES = build/asan/play-profiles
test: test-build
	rm -rf $(PLAY_PROFILES) && mkdir -p $(PLAY_PROFILES) && touch $(PLAY_PROFILES)/started
	KESTREL_PLAY_PROFILES=$(CURDIR)/$(PLAY_PROFILES) \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --preset asan -j $(JOBS)

# The optimised host and benchmarks. RELEASE_FLAGS: extra compile flags for every target, after the release
# level (CI gives -O0: it only proves that they build); unset, `make run` and `make bench` build at the release
# level even in a build folder CI configured. RELEASE_BATCH: the unity batch size instead of the preset's (CI
# gives 128: at -O0 the front end is a larger share, and the build costs 8 % less; unset, the preset's 64).
RELEASE_FLAGS ?=
RELEASE_BATCH ?=
release: deps
	cmake --preset release -DKESTREL_EXTRA_FLAGS="$(RELEASE_FLAGS)" $(if $(RELEASE_BATCH),-DKESTREL_UNITY_BATCH=$(RELEASE_BATCH)) >/dev/null
	cmake --build --preset release --target kestrel kestrel_bench -j $(JOBS)

bench: release
	./build/release/kestrel_bench

# The developer's edit loop: a debug build (clang) of the host and the tests with one object per source (no
# unity batches), so a change recompiles only its own file. `make dev-test` runs its tests (no sanitizers).
dev: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

dev-test: dev
	ctest --preset dev -j $(JOBS)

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
