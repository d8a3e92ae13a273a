#pragma once

#include <cstdint>
#include <string>

// A power of one thousand; the enumerator names are the letters shown after an amount.
enum class ENumberNotation : int32_t {
  None = 0, K, M, B, T, Qa, Qb, Qc, Qd, Qe, Qf, Qg, Qh, Qi, Qj, Qk, Ql, Qm, Qn, Qo, Qp, Qq, Qr, Qs, Qt, Qu,
  Qv, Qw, Qx, Qy, Qz
};

// The display letters of a notation; steps beyond Qz have no name of their own and show their number.
std::string NotationName(ENumberNotation notation);
