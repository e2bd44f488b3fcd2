# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` builds and starts the program, `make test` builds
# and runs every test. Both install the Debian packages they need first.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: run test build deps test-asan test-noqt fuzz deb bench web web-serve

# Each command installs only the package groups of scripts/deps.sh that it needs; what a
# command's target sets here holds for the targets it depends on too.
DEPS = run
test test-asan: DEPS = test web
test-noqt: DEPS = test
web web-serve: DEPS = web
fuzz: DEPS = fuzz
deb: DEPS = deb
bench: DEPS = bench

deps:
	@scripts/deps.sh $(DEPS)

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD)/run

test: build web
	@scripts/npmdeps.sh tests/web
	@JOBS=$(JOBS) scripts/ctest.sh $(BUILD)

# The web edition: the core and the page compiled by Debian's emscripten into build-web/site, a
# static site for any web server. The carried program's translator and the wave bank come from
# the native build. make web-serve serves the site at http://127.0.0.1:8080/ (WEB_PORT and
# WEB_HOST choose others: WEB_HOST=0.0.0.0 lets a phone on the same network open it).
WEB_BUILD ?= build-web
web: build
	@scripts/npmdeps.sh src/web
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DVANDREL_BASIC2CPP=$(CURDIR)/$(BUILD)/tools/basic2cpp/basic2cpp \
	  -DVANDREL_SOUNDS=$(CURDIR)/$(BUILD)/run/sounds.dat >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)
	@scripts/sitesize.sh $(WEB_BUILD)/site

WEB_PORT ?= 8080
WEB_HOST ?= 127.0.0.1
web-serve: web
	@node scripts/webserve.js $(WEB_BUILD)/site $(WEB_PORT) $(WEB_HOST)

# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer in a
# second build folder. Any report fails the test that caused it; scripts/lsan.supp names the leaks
# of the libraries underneath that are not ours. A report ends the program with status 86, which
# no test expects (the headless driver's own statuses are 0 to 4). The build needs the same
# environment, as it runs the test programs to list their tests.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:exitcode=86 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=86 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANDREL_SANITIZE=ON >/dev/null
	@$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	@$(SANITIZER_ENV) JOBS=$(JOBS) scripts/ctest.sh $(ASAN_BUILD)

# The core, the script driver, the terminal edition and their tests built and run with Qt left
# out, as on a machine without it (build-noqt/).
NOQT_BUILD ?= build-noqt
test-noqt: deps
	@cmake -S . -B $(NOQT_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE >/dev/null
	@cmake --build $(NOQT_BUILD) -j $(JOBS)
	@JOBS=$(JOBS) scripts/ctest.sh $(NOQT_BUILD)

# Every fuzz target of fuzz/ once over its seed corpus (fuzz/run.sh TARGET SECONDS fuzzes one).
fuzz: deps
	@JOBS=$(JOBS) fuzz/run.sh

# The Debian package, built with dpkg-buildpackage in build-deb/ and checked: lintian, its files,
# and the packaged program playing from an empty folder.
deb: deps
	@scripts/deb.sh

# The desktop audio benchmark: the built program heard through a private PulseAudio beside
# speech-dispatcher and the espeak-ng command, one table of figures (bench/desktop.sh says more).
bench: build
	@EARTIMER=$(BUILD)/bench/eartimer bench/desktop.sh $(BUILD)/run
