#!/usr/bin/env bash
# Shared by the browser build's scripts (sourced): where the libraries built for
# the browser live and how Debian's emscripten is made to work offline.
# Bump QM_WEB_DEPS_VERSION when the library set or its build options change: a
# new prefix is built beside the old one instead of mixing the two.
QM_WEB_DEPS_VERSION=1
QM_WEB_DEPS="${QM_WEB_DEPS:-$HOME/.cache/quillomere/web-deps-$QM_WEB_DEPS_VERSION}"
# Debian's emscripten keeps its system-library cache frozen under /usr; a config
# of our own points at a writable copy, so emcc may build a variant it lacks.
export EM_CONFIG="$QM_WEB_DEPS/emscripten/config"
# The machine's node may not be Debian's; emcc's optimiser needs Debian's acorn.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
