# make play: install what is missing, build a release build and play (a window where there is a
#            display, else a headless autoplay run of three levels that prints its summary).
# make test: install what is missing, build the test build (AddressSanitizer + UBSan), run every test.
# make bench: install what is missing, build the benchmarks (release) and run them, then count the
#            bot's frame instructions under callgrind (bench/callgrind-bot.sh).
# make fuzz: install clang, build the fuzz harnesses with libFuzzer and run each for FUZZ_SECONDS.
# make balance: the balance report, build/balance/report.html (SEEDS= and LEVELS= change its size).
# make install PREFIX=DIR: build a release build and install the game, its content, a desktop
#            entry and an icon under DIR (default /usr/local); DIR/bin/brimwarden runs from anywhere.

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
RELEASE := build/release
TEST := build/test
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
CMAKE_COMMON := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: play test bench balance fuzz install purchase-stress save-stress deps release test-build clean

deps:
	@bash tools/install-packages.sh

release: deps
	cmake -S . -B $(RELEASE) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DBRIM_TESTS=OFF -DBRIM_BENCH=ON
	cmake --build $(RELEASE) -j $(JOBS)

play: release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(RELEASE)/app/brimwarden; \
	else \
		$(RELEASE)/app/brimwarden --headless --autoplay --levels 3 --seed 1; \
	fi

test-build: deps
	cmake -S . -B $(TEST) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DBRIM_SANITIZE=ON -DBRIM_TESTS=ON
	cmake --build $(TEST) -j $(JOBS)

test: test-build
	cd $(TEST) && ctest --output-on-failure -j $(JOBS)

# Without a display the render benchmark draws in an X server of its own at phone size (Xvfb), as
# the game's window would, else offscreen.
bench: release
	@uptime
	@for b in $$(find $(RELEASE)/bench -type f -executable -name 'bench_*' | sort); do echo "== $$b"; \
		if [ "$$(basename $$b)" = bench_render ] && [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
			xvfb-run -a -s "-screen 0 540x960x24" $$b; else $$b; fi; done
	@echo "== bench/callgrind-bot.sh"; bash bench/callgrind-bot.sh $(RELEASE)

fuzz: deps
	@bash tools/install-packages.sh tools/packages.txt tools/fuzz-packages.txt
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIM_SANITIZE=ON \
		-DBRIM_FUZZ=ON -DBRIM_TESTS=OFF
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_save fuzz_settings fuzz_preferences fuzz_level
	@bash tools/run-fuzzers.sh $(FUZZ)/tests/fuzz $(FUZZ_SECONDS)

install: release
	cmake --install $(RELEASE) --prefix $(PREFIX)

clean:
	rm -rf build

# 10,000 seeded purchase sessions, each killed at a random moment and restarted on its folder.
purchase-stress: test-build
	BRIM_PURCHASE_SEQUENCES=10000 $(TEST)/tests/game/services/purchase/test_game_purchase --gtest_filter='PurchaseCrashTest.*'

# 2,000 kills of a process that saves without pause; after each the save file must be whole.
save-stress: test-build
	BRIM_SAVE_KILLS=2000 $(TEST)/tests/game/persistence/test_game_persistence --gtest_filter='SaveCrashTest.*'

SEEDS ?= 16
LEVELS ?= 40
# The system's Python, which Debian's matplotlib is installed for.
PYTHON ?= $(firstword $(wildcard /usr/bin/python3) python3)
balance: release
	$(PYTHON) tools/balance/balance.py --binary $(RELEASE)/app/brimwarden --seeds $(SEEDS) --levels $(LEVELS) --out build/balance
