#pragma once
// Walks the fields of a plain record (an aggregate: public fields, no constructors) without
// naming them, so that a test of "every field" also covers a field added later: the fields are
// counted by aggregate initialisation and bound in declaration order.

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace fieldwalk {

namespace detail {

// Converts to any field's type; only ever named in unevaluated checks.
struct AnyField {
  template <class T>
  operator T() const;
};

template <class T, class... Given>
constexpr std::size_t countFrom() {
  if constexpr (requires { T{Given{}..., AnyField{}}; })
    return countFrom<T, Given..., AnyField>();
  else
    return sizeof...(Given);
}

// The bindings of a record of n fields, a1 .. an.
#define FIELDWALK_B1 a1
#define FIELDWALK_B2 FIELDWALK_B1, a2
#define FIELDWALK_B3 FIELDWALK_B2, a3
#define FIELDWALK_B4 FIELDWALK_B3, a4
#define FIELDWALK_B5 FIELDWALK_B4, a5
#define FIELDWALK_B6 FIELDWALK_B5, a6
#define FIELDWALK_B7 FIELDWALK_B6, a7
#define FIELDWALK_B8 FIELDWALK_B7, a8
#define FIELDWALK_B9 FIELDWALK_B8, a9
#define FIELDWALK_B10 FIELDWALK_B9, a10
#define FIELDWALK_B11 FIELDWALK_B10, a11
#define FIELDWALK_B12 FIELDWALK_B11, a12
#define FIELDWALK_B13 FIELDWALK_B12, a13
#define FIELDWALK_B14 FIELDWALK_B13, a14
#define FIELDWALK_B15 FIELDWALK_B14, a15
#define FIELDWALK_B16 FIELDWALK_B15, a16
#define FIELDWALK_B17 FIELDWALK_B16, a17
#define FIELDWALK_B18 FIELDWALK_B17, a18
#define FIELDWALK_B19 FIELDWALK_B18, a19
#define FIELDWALK_B20 FIELDWALK_B19, a20
#define FIELDWALK_B21 FIELDWALK_B20, a21
#define FIELDWALK_B22 FIELDWALK_B21, a22
#define FIELDWALK_B23 FIELDWALK_B22, a23
#define FIELDWALK_B24 FIELDWALK_B23, a24
#define FIELDWALK_B25 FIELDWALK_B24, a25
#define FIELDWALK_B26 FIELDWALK_B25, a26
#define FIELDWALK_B27 FIELDWALK_B26, a27
#define FIELDWALK_B28 FIELDWALK_B27, a28
#define FIELDWALK_B29 FIELDWALK_B28, a29
#define FIELDWALK_B30 FIELDWALK_B29, a30
#define FIELDWALK_B31 FIELDWALK_B30, a31
#define FIELDWALK_B32 FIELDWALK_B31, a32
#define FIELDWALK_B33 FIELDWALK_B32, a33
#define FIELDWALK_B34 FIELDWALK_B33, a34
#define FIELDWALK_B35 FIELDWALK_B34, a35
#define FIELDWALK_B36 FIELDWALK_B35, a36
#define FIELDWALK_B37 FIELDWALK_B36, a37
#define FIELDWALK_B38 FIELDWALK_B37, a38
#define FIELDWALK_B39 FIELDWALK_B38, a39
#define FIELDWALK_B40 FIELDWALK_B39, a40
#define FIELDWALK_TIE(n)             \
  if constexpr (count == n) {        \
    auto& [FIELDWALK_B##n] = record; \
    return std::tie(FIELDWALK_B##n); \
  } else

template <class T>
auto tie(T& record) {
  constexpr std::size_t count = countFrom<std::remove_const_t<T>>();
  static_assert(count >= 1 && count <= 40, "a record of 1 to 40 fields");
  FIELDWALK_TIE(1)
  FIELDWALK_TIE(2) FIELDWALK_TIE(3) FIELDWALK_TIE(4) FIELDWALK_TIE(5) FIELDWALK_TIE(6)
      FIELDWALK_TIE(7) FIELDWALK_TIE(8) FIELDWALK_TIE(9) FIELDWALK_TIE(10) FIELDWALK_TIE(11)
          FIELDWALK_TIE(12) FIELDWALK_TIE(13) FIELDWALK_TIE(14) FIELDWALK_TIE(15) FIELDWALK_TIE(16)
              FIELDWALK_TIE(17) FIELDWALK_TIE(18) FIELDWALK_TIE(19) FIELDWALK_TIE(20)
                  FIELDWALK_TIE(21) FIELDWALK_TIE(22) FIELDWALK_TIE(23) FIELDWALK_TIE(24)
                      FIELDWALK_TIE(25) FIELDWALK_TIE(26) FIELDWALK_TIE(27) FIELDWALK_TIE(28)
                          FIELDWALK_TIE(29) FIELDWALK_TIE(30) FIELDWALK_TIE(31) FIELDWALK_TIE(32)
                              FIELDWALK_TIE(33) FIELDWALK_TIE(34) FIELDWALK_TIE(35)
                                  FIELDWALK_TIE(36) FIELDWALK_TIE(37) FIELDWALK_TIE(38)
                                      FIELDWALK_TIE(39) FIELDWALK_TIE(40) {
    return std::tuple<>();
  }
}

#undef FIELDWALK_TIE

}  // namespace detail

// The number of fields of the record type.
template <class T>
constexpr std::size_t fieldCount() {
  return detail::countFrom<T>();
}

// Calls visit(k, field of a, field of b) for every field k = 0, 1, ... of two records of one
// type, in declaration order.
template <class T, class Visit>
void forEachField(T& a, T& b, Visit&& visit) {
  auto x = detail::tie(a);
  auto y = detail::tie(b);
  [&]<std::size_t... k>(std::index_sequence<k...>) {
    (visit(k, std::get<k>(x), std::get<k>(y)), ...);
  }
  (std::make_index_sequence<std::tuple_size_v<decltype(x)>>());
}

// Gives every field of the record a value of its own, told by seed and the field's place: a
// number seed + 10 * place + 1 (plus a half where the type holds one), a text naming both, a
// pointer into a static block. A field of any other type goes to other(field), which must take
// it: a field of a new kind does not compile until the test says how to fill it.
template <class T, class Other>
void fill(T& record, int seed, Other&& other) {
  static char block[64];
  auto fields = detail::tie(record);
  [&]<std::size_t... k>(std::index_sequence<k...>) {
    (
        [&](auto& field, std::size_t place) {
          using F = std::remove_cvref_t<decltype(field)>;
          const int n = seed + 10 * static_cast<int>(place) + 1;
          if constexpr (std::is_arithmetic_v<F>) {
            field = static_cast<F>(n) + static_cast<F>(std::is_floating_point_v<F> ? 0.5 : 0);
          } else if constexpr (std::is_pointer_v<F>) {
            field = static_cast<F>(static_cast<void*>(&block[static_cast<std::size_t>(n) % 64]));
          } else if constexpr (requires { field = std::string(); }) {
            field = "field " + std::to_string(place) + " of " + std::to_string(seed);
          } else {
            other(field);
          }
        }(std::get<k>(fields), k),
        ...);
  }
  (std::make_index_sequence<std::tuple_size_v<decltype(fields)>>());
}

}  // namespace fieldwalk
