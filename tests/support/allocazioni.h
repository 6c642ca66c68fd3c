// The allocations this thread has made through the global operator new since it began, so a
// test or a benchmark can tell how many a stretch of the game made. A program that links
// allocazioni.cpp has its global operator new and delete replaced by counting ones.
#pragma once

namespace prova {

long Allocazioni();

}  // namespace prova
