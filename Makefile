# Set-up and build on Debian 12: "make run" builds and starts the puzzle
# maker, "make test" builds and runs every test. Both install what is missing.
SHELL := /bin/bash
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES := build-essential cmake ninja-build qt6-base-dev qt6-multimedia-dev \
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation \
  wamerican wamerican-huge wamerican-insane poppler-utils \
  desktop-file-utils xdg-utils libfile-mimeinfo-perl libglib2.0-bin shared-mime-info
# The sanitizer and fuzzing builds ("make asan", "make fuzz") use clang.
CHECK_PACKAGES := clang-14 libclang-rt-14-dev llvm-14
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 20
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
SANITIZE := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all
# Every finding ends the run; leaks are findings too.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The seeds of each fuzz target: folders of tests/data, and the inputs that
# once broke it in tests/data/fuzz/<target without "fuzz_">.
FUZZ_SEEDS_fuzz_rtf := rtf lexbin
FUZZ_SEEDS_fuzz_rtf_roundtrip := rtf lexbin
FUZZ_SEEDS_fuzz_puzzle_file := maker_pfile harvex
FUZZ_SEEDS_fuzz_puzzle_roundtrip := maker_pfile harvex
FUZZ_SEEDS_fuzz_settings := maker_settings
FUZZ_SEEDS_fuzz_settings_roundtrip := maker_settings
FUZZ_SEEDS_fuzz_harvex_record := harvex maker_pfile
FUZZ_SEEDS_fuzz_lexbin_list := lexbin rtf maker_cands
FUZZ_SEEDS_fuzz_number := maker_settings
FUZZ_SEEDS_fuzz_cp1252 := maker_settings harvex
# Dictionaries of the formats' tokens, where a target has one.
FUZZ_DICT_fuzz_rtf := fuzz/rtf.dict
FUZZ_DICT_fuzz_rtf_roundtrip := fuzz/rtf.dict
FUZZ_TARGETS := fuzz_rtf fuzz_rtf_roundtrip fuzz_puzzle_file fuzz_puzzle_roundtrip fuzz_settings fuzz_settings_roundtrip \
  fuzz_harvex_record fuzz_lexbin_list fuzz_number fuzz_cp1252

.PHONY: deps check-deps configure build run test bench asan fuzz fuzz-build clean

define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

check-deps: deps
	$(call install_missing,$(CHECK_PACKAGES))

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/Quillet3

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; "$$b" --benchmark_min_time=0.01 || exit 1; done

# Every test again, built by clang with AddressSanitizer and UBSan.
asan: check-deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 $(LAUNCHER) \
	  "-DCMAKE_CXX_FLAGS=$(SANITIZE)" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

fuzz-build: check-deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 $(LAUNCHER) \
	  -DQUILLET_FUZZ=ON "-DCMAKE_CXX_FLAGS=$(SANITIZE) -fsanitize=fuzzer-no-link" \
	  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

# Each fuzz target for FUZZ_TIME seconds, from its seeds; what it finds new
# goes to $(FUZZ_BUILD)/corpus, a failing input to $(FUZZ_BUILD)/<target>-crash-*
# and the whole log is shown.
run_fuzz = echo "== $(1) ($(FUZZ_TIME) s)" && mkdir -p $(FUZZ_BUILD)/corpus/$(1) && \
  { $(SANITIZER_ENV) $(FUZZ_BUILD)/fuzz/$(1) -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/$(1)- $(if $(FUZZ_DICT_$(1)),-dict=$(FUZZ_DICT_$(1))) \
      $(FUZZ_BUILD)/corpus/$(1) \
      $(addprefix tests/data/,$(FUZZ_SEEDS_$(1))) $(wildcard tests/data/fuzz/$(1:fuzz_%=%)) \
      > $(FUZZ_BUILD)/$(1).log 2>&1 \
    || { cat $(FUZZ_BUILD)/$(1).log; false; }; } && \
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' $(FUZZ_BUILD)/$(1).log

fuzz: fuzz-build
	@$(foreach t,$(FUZZ_TARGETS),$(call run_fuzz,$(t)) && ) true

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
