#!/usr/bin/env bash
# Installs every Debian package the suite needs to build, run and test.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev python3 libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-image-formats-plugins libqt6svg6 qt6-svg-dev qt6-webengine-dev qt6-translations-l10n libgraphicsmagick++1-dev libgif-dev libcurl4-openssl-dev libjpeg62-turbo-dev libpng-dev xvfb xauth fontconfig fonts-dejavu-core desktop-file-utils appstream libxml2-utils shared-mime-info dpkg-dev nginx-light openssl
