#!/bin/sh
g++ -O2 -g -std=c++20 -DNDEBUG -I/tmp/exp -I/work/main ${EXTRA} /tmp/exp/driver.cpp /tmp/exp/data/pack_codec.cpp /work/main/build/data/libnl_data.a -o /tmp/exp/drv && /tmp/exp/drv "$@"
