// The bytes of a registry value as the program takes them: a value of another
// type than asked for reads as missing, and a string always ends within its
// buffer, whatever the value holds.
#pragma once
#include <cstddef>
#include <cstdint>

// The registry's type codes (the platform's REG_SZ, REG_EXPAND_SZ, REG_DWORD).
constexpr uint32_t kRegString = 1;
constexpr uint32_t kRegExpandString = 2;
constexpr uint32_t kRegDword = 4;

// A string value into buffer (cap bytes, cap > 0): cut at a character boundary
// and terminated, the rest zeroed. False, buffer empty, for a value of another type.
bool RegistryStringValue(uint32_t type, const unsigned char* data, size_t size, char* buffer, size_t cap);

// A DWORD value: false for a value of another type or size.
bool RegistryDwordValue(uint32_t type, const unsigned char* data, size_t size, uint32_t& value);
