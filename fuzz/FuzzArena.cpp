// The expectation arena against an independent model, step by step:
// arbitrary sequences of CMock_Guts_MemNew (any size), CMock_Guts_MemChain,
// CMock_Guts_MemAppend and CMock_Guts_MemNext on live, stale, foreign, null and misaligned
// pointers, CMock_Guts_MemFreeAll, and writes into live payloads (which is
// how a misaligned pointer meets a damaged link word). Properties: every
// answer and both byte counts equal the model's, and the buffer holds
// exactly the bytes the model holds; the address sanitizer guards every
// read and write.
//
// The model's rules are the contract that cmock.h states above each
// function (and the block layout that it documents: a 4-byte link word
// ahead of each payload, links as payload offsets, 0 for the end), never
// the way cmock.cpp meets it. It keeps its own copy of the buffer and the
// fill mark and works on offsets; it tells a loop by a visited set, where
// the arena bounds its walk.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "cmock.h"

namespace {

const uint32_t kCapacity = BLINKYTEST_ARENA_BYTES;  // as the arena was built
const uint32_t kLink = 4;          // link word ahead of every payload

struct Model {
  uint32_t fill;
  uint8_t bytes[kCapacity];
};
Model s_model;
unsigned char* s_base;  // the arena buffer's start, learnt at start-up

// A block the harness may write into: where, and how many payload bytes
// were asked for.
struct Block {
  unsigned char* payload;
  uint32_t size;
};

// The model's answer: null, or an offset from the buffer's start.
struct Answer {
  bool isNull;
  uint32_t offset;
};
const Answer kNull = {true, 0};

// Offset of p from the buffer's start when p lies in the buffer; pointers
// are compared as integers, since they may point anywhere.
bool InBuffer(const void* p, uint32_t* offset) {
  const uintptr_t at = (uintptr_t)p, base = (uintptr_t)s_base;
  if (p == nullptr || at < base || at - base >= kCapacity) return false;
  *offset = (uint32_t)(at - base);
  return true;
}

uint32_t ModelLink(uint32_t offset) {
  uint32_t link;
  memcpy(&link, s_model.bytes + offset - kLink, sizeof link);
  return link;
}

// "Reserves size payload bytes, rounded with the link word up to a
// multiple of 4 ... Returns null and changes nothing for size 0 or a block
// that does not fit"; a new block's link word is 0, its payload untouched.
Answer ModelNew(uint32_t size) {
  const uint64_t need = ((uint64_t)size + kLink + 3) / 4 * 4;
  if (size == 0 || need > kCapacity - s_model.fill) return kNull;
  memset(s_model.bytes + s_model.fill, 0, kLink);
  const Answer a = {false, s_model.fill + kLink};
  s_model.fill += (uint32_t)need;
  return a;
}

// A pointer has a link word when it lies in the filled part at or above
// the buffer's start plus 4.
bool HasLink(const void* p, uint32_t* offset) {
  return InBuffer(p, offset) && *offset >= kLink && *offset < s_model.fill;
}

// "the block after obj on its chain, or null for the last block, for null
// and for any pointer outside the filled part ... or below the buffer's
// start plus 4. A damaged link of 1 or of the fill mark or more is answered
// as null; one of 2 or 3 as the buffer's start plus 2 or 3."
Answer ModelNext(const void* p) {
  uint32_t at;
  if (!HasLink(p, &at)) return kNull;
  const uint32_t link = ModelLink(at);
  if (link >= 2 && link < s_model.fill) return Answer{false, link};
  return kNull;
}

// "Returns null and writes nothing when root or obj lies outside the
// filled part, or the chain from root holds a damaged or stale link. A root
// or a step of the walk below the buffer's start plus 4 has no link word
// and is refused too, and so is a chain that loops." Otherwise obj's
// offset goes into the last block's link and the answer is root. The
// answer for a null root is obj itself; the caller compares it directly.
Answer ModelChain(const void* root, const void* obj) {
  uint32_t at, objAt;
  if (!HasLink(root, &at)) return kNull;
  if (!InBuffer(obj, &objAt) || objAt >= s_model.fill) return kNull;
  std::vector<bool> visited(s_model.fill, false);
  visited[at] = true;
  for (uint32_t link = ModelLink(at); link != 0; link = ModelLink(at)) {
    if (link < kLink || link >= s_model.fill || visited[link]) return kNull;
    visited[link] = true;
    at = link;
  }
  memcpy(s_model.bytes + at - kLink, &objAt, sizeof objAt);
  uint32_t rootAt;
  InBuffer(root, &rootAt);
  return Answer{false, rootAt};
}

// "Returns null and writes nothing when root, tail or obj lies outside the
// filled part, when tail is not the last block of a chain (its link is not
// 0), or when they are not in the order in which blocks are handed out
// (root at or before tail, obj after it)", with "lies outside" as for
// CMock_Guts_MemChain: below the buffer's start plus 4 there is no link
// word. Otherwise obj's offset goes into tail's link and the answer is
// root; for a null root it is obj, which the caller compares directly.
Answer ModelAppend(const void* root, const void* tail, const void* obj) {
  uint32_t rootAt, tailAt, objAt;
  if (!HasLink(root, &rootAt) || !HasLink(tail, &tailAt) || !HasLink(obj, &objAt)) {
    return kNull;
  }
  if (tailAt < rootAt || objAt <= tailAt || ModelLink(tailAt) != 0) return kNull;
  memcpy(s_model.bytes + tailAt - kLink, &objAt, sizeof objAt);
  return Answer{false, rootAt};
}

std::string Show(const void* p) {
  uint32_t offset;
  if (p == nullptr) return "null";
  if (InBuffer(p, &offset)) return "buffer+" + std::to_string(offset);
  return "foreign " + std::to_string((uintptr_t)p);
}

std::string Show(const Answer& a) {
  return a.isNull ? "null" : "buffer+" + std::to_string(a.offset);
}

void Compare(const char* what, const Answer& model, const void* got) {
  const bool same = model.isNull ? got == nullptr
                                 : got == (const void*)(s_base + model.offset);
  if (!same) FuzzPropertyFailed(what, Show(model), Show(got));
  if (CMock_Guts_MemBytesUsed() != s_model.fill ||
      CMock_Guts_MemBytesFree() != kCapacity - s_model.fill) {
    FuzzPropertyFailed(what, "used " + std::to_string(s_model.fill),
                       "used " + std::to_string(CMock_Guts_MemBytesUsed()) +
                           " free " + std::to_string(CMock_Guts_MemBytesFree()));
  }
}

// Pointers for the operations, by a selector byte and an index byte.
unsigned char s_foreign[16];

void* PickPointer(FuzzInput* in, const std::vector<Block>& live,
                  const std::vector<void*>& seen) {
  const uint8_t kind = FuzzByte(in) % 8;
  const uint8_t index = FuzzByte(in);
  switch (kind) {
    case 0:
      return nullptr;
    case 1:  // a block handed out since the last reset
      return live.empty() ? nullptr : live[index % live.size()].payload;
    case 2:  // anything an operation ever answered, stale ones included
      return seen.empty() ? nullptr : seen[index % seen.size()];
    case 3:  // misaligned: 1 to 3 bytes past a live block pointer
      return live.empty() ? nullptr : live[index % live.size()].payload + 1 + index % 3;
    case 4:  // another object altogether
      return s_foreign + index % sizeof s_foreign;
    case 5: {  // any byte of the buffer, filled or not
      const uint16_t offset = (uint16_t)(index | (FuzzByte(in) << 8));
      return s_base + offset % kCapacity;
    }
    case 6:  // just below the buffer, or at or just past its end
      return index & 1 ? (void*)((uintptr_t)s_base - 1 - index % 8)
                       : (void*)((uintptr_t)s_base + kCapacity + index % 8);
    default:  // the first bytes of the buffer, which have no link word
      return s_base + index % 8;
  }
}

uint32_t PickSize(FuzzInput* in) {
  const uint8_t s = FuzzByte(in);
  const uint32_t free = kCapacity - s_model.fill;
  switch (s >> 6) {
    case 0:
      return s & 63;
    case 1:
      return FuzzWord(in);
    case 2:  // about the exact fit of the free space
      return free - kLink - 4 + (s & 7);
    default:  // huge, up to the largest count
      return 0xFFFFFFFFu - (s & 63);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CMock_Guts_MemFreeAll();
  s_base = (unsigned char*)CMock_Guts_MemNew(1) - kLink;
  CMock_Guts_MemFreeAll();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in = {data, size, 0};
  CMock_Guts_MemFreeAll();
  memcpy(s_model.bytes, s_base, kCapacity);  // earlier inputs left bytes
  s_model.fill = 0;
  std::vector<Block> live;
  std::vector<void*> seen;

  while (FuzzMore(&in)) {
    const uint8_t op = FuzzByte(&in);
    // The top four operation bytes append after a tail; the rest keep the
    // operations of the seed inputs.
    if (op >= 252) {
      void* root = PickPointer(&in, live, seen);
      void* tail = PickPointer(&in, live, seen);
      void* obj = PickPointer(&in, live, seen);
      const std::string what =
          "MemAppend(" + Show(root) + ", " + Show(tail) + ", " + Show(obj) + ")";
      if (root == nullptr) {
        if (CMock_Guts_MemAppend(root, tail, obj) != obj) {
          FuzzPropertyFailed(what.c_str(), Show(obj), "another pointer");
        }
        continue;
      }
      const Answer model = ModelAppend(root, tail, obj);
      Compare(what.c_str(), model, CMock_Guts_MemAppend(root, tail, obj));
      continue;
    }
    switch (op % 6) {
      case 0: {
        const uint32_t request = PickSize(&in);
        const Answer model = ModelNew(request);
        void* got = CMock_Guts_MemNew(request);
        Compare(("MemNew(" + std::to_string(request) + ")").c_str(), model, got);
        if (got != nullptr) {
          live.push_back(Block{(unsigned char*)got, request});
          seen.push_back(got);
        }
        break;
      }
      case 1: {
        void* root = PickPointer(&in, live, seen);
        void* obj = PickPointer(&in, live, seen);
        const std::string what = "MemChain(" + Show(root) + ", " + Show(obj) + ")";
        if (root == nullptr) {
          if (CMock_Guts_MemChain(root, obj) != obj) {
            FuzzPropertyFailed(what.c_str(), Show(obj), "another pointer");
          }
          break;
        }
        const Answer model = ModelChain(root, obj);
        void* got = CMock_Guts_MemChain(root, obj);
        Compare(what.c_str(), model, got);
        break;
      }
      case 2: {
        void* p = PickPointer(&in, live, seen);
        const Answer model = ModelNext(p);
        void* got = CMock_Guts_MemNext(p);
        Compare(("MemNext(" + Show(p) + ")").c_str(), model, got);
        if (got != nullptr) seen.push_back(got);
        break;
      }
      case 3:
        CMock_Guts_MemFreeAll();
        s_model.fill = 0;
        live.clear();
        Compare("MemFreeAll", kNull, nullptr);
        break;
      case 4: {  // a caller writes 4 bytes into a live payload
        const uint8_t index = FuzzByte(&in);
        const uint32_t value = FuzzLong(&in);
        if (live.empty()) break;
        const Block& b = live[index % live.size()];
        if (b.size < 4) break;
        const uint32_t at = FuzzWord(&in) % (b.size - 3);
        memcpy(b.payload + at, &value, sizeof value);
        memcpy(s_model.bytes + (b.payload - s_base) + at, &value, sizeof value);
        break;
      }
      default: {  // a caller writes a link-like value: an offset near a block
        const uint8_t index = FuzzByte(&in);
        const uint8_t target = FuzzByte(&in);
        if (live.empty() || seen.empty()) break;
        const Block& b = live[index % live.size()];
        if (b.size < 4) break;
        const uint32_t value =
            (uint32_t)((unsigned char*)seen[target % seen.size()] - s_base) + target % 4;
        memcpy(b.payload, &value, sizeof value);
        memcpy(s_model.bytes + (b.payload - s_base), &value, sizeof value);
        break;
      }
    }
  }
  if (memcmp(s_base, s_model.bytes, kCapacity) != 0) {
    FuzzPropertyFailed("buffer bytes", "the model's bytes", "other bytes");
  }
  return 0;
}
