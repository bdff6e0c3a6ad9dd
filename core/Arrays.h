/*
 * Provides arrays of one to four dimensions whose template arguments are the highest valid
 * indexes, not the sizes. The elements lie in one flat std::array, start value-initialised, and
 * are reached through a range check that ends in arrayIndexError, which does not return. The last
 * index varies fastest.
 */
#pragma once
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdint>

// Fixed arrays with the bounds the shared state is declared with (0..N inclusive).
// Every index is checked: a bad index stops the program instead of writing elsewhere.

[[noreturn]] void arrayIndexError(int index, int size);

template <class T, int N>
struct Arr {
    std::array<T, N + 1> d{};
    T& operator[](int i) {
        if (i < 0 || i > N) arrayIndexError(i, N + 1);
        return d[std::size_t(i)];
    }
    const T& operator[](int i) const {
        if (i < 0 || i > N) arrayIndexError(i, N + 1);
        return d[std::size_t(i)];
    }
    static constexpr int upper() { return N; }
    void fill(const T& v) { d.fill(v); }
    // Iteration and fill cover slot 0 too, also where a caller counts from 1.
    auto begin() { return d.begin(); }
    auto end() { return d.end(); }
    auto begin() const { return d.begin(); }
    auto end() const { return d.end(); }
    bool operator==(const Arr&) const = default;
};

template <class T, int N0, int N1>
struct Arr2 {
    std::array<T, (N0 + 1) * (N1 + 1)> d{};
    static bool inRange(int i, int j) { return i >= 0 && i <= N0 && j >= 0 && j <= N1; }
    T& operator()(int i, int j) {
        // Reports the first bad index with the size of its own dimension: with bounds 100 and 8,
        // (5, 9) reports index 9, size 9.
        if (!inRange(i, j)) arrayIndexError(i < 0 || i > N0 ? i : j, (i < 0 || i > N0 ? N0 : N1) + 1);
        // With N1 = 8 a row holds 9 elements, so (2, 3) is element 2 * 9 + 3 = 21.
        return d[std::size_t(i * (N1 + 1) + j)];
    }
    // Casting const away only reuses the check above; the element is handed out read-only.
    const T& operator()(int i, int j) const { return const_cast<Arr2&>(*this)(i, j); }
    void fill(const T& v) { d.fill(v); }
};

template <class T, int N0, int N1, int N2>
struct Arr3 {
    std::array<T, (N0 + 1) * (N1 + 1) * (N2 + 1)> d{};
    static bool inRange(int i, int j, int k) {
        return i >= 0 && i <= N0 && j >= 0 && j <= N1 && k >= 0 && k <= N2;
    }
    T& operator()(int i, int j, int k) {
        // The size packs all three extents into one decimal number: bounds 100, 8 and 3 give
        // 1010904.
        if (!inRange(i, j, k)) arrayIndexError(i, (N0 + 1) * 10000 + (N1 + 1) * 100 + N2 + 1);
        // With bounds 100, 8 and 3, (1, 2, 3) is element (1 * 9 + 2) * 4 + 3 = 47.
        return d[std::size_t((i * (N1 + 1) + j) * (N2 + 1) + k)];
    }
    const T& operator()(int i, int j, int k) const { return const_cast<Arr3&>(*this)(i, j, k); }
    void fill(const T& v) { d.fill(v); }
};

template <class T, int N0, int N1, int N2, int N3>
struct Arr4 {
    std::array<T, (N0 + 1) * (N1 + 1) * (N2 + 1) * (N3 + 1)> d{};
    static bool inRange(int i, int j, int k, int l) {
        return i >= 0 && i <= N0 && j >= 0 && j <= N1 && k >= 0 && k <= N2 && l >= 0 && l <= N3;
    }
    T& operator()(int i, int j, int k, int l) {
        if (!inRange(i, j, k, l)) arrayIndexError(i, -1);
        return d[std::size_t(((i * (N1 + 1) + j) * (N2 + 1) + k) * (N3 + 1) + l)];
    }
    const T& operator()(int i, int j, int k, int l) const {
        return const_cast<Arr4&>(*this)(i, j, k, l);
    }
    void fill(const T& v) { d.fill(v); }
};

// The per-dart histories: round 0..100, player 0..8, dart 0..3.
constexpr int kLastHistoryRound = 100;
// Ask this before indexing a history by round: round 101 would otherwise stop the program in the
// index check.
inline bool hasHistorySlot(int round) { return round >= 0 && round <= kLastHistoryRound; }
