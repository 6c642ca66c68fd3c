// Rewrites a linked module's data as few segments. The optimizer splits the data around every run
// of zeros, and each of the two thousand segments it leaves costs a header that compresses badly;
// the zeros between them compress to almost nothing. The memory is the module's own (not
// imported), so it starts zeroed and filling the gaps changes nothing the game can see.
// Usage: node merge_data.mjs module.wasm (rewritten in place)
import { readFileSync, writeFileSync } from 'node:fs';

const DATA = 11;
const DATA_COUNT = 12;
const IMPORT = 2;
const I32_CONST = 0x41;
const END = 0x0b;

function readU32(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (!(byte & 0x80)) return { value, at };
  }
}

function readI32(bytes, at) {
  let value = 0;
  let shift = 0;
  let byte;
  do {
    byte = bytes[at++];
    value |= (byte & 0x7f) << shift;
    shift += 7;
  } while (byte & 0x80);
  if (shift < 32 && byte & 0x40) value |= -1 << shift;
  return { value, at };
}

function u32(value) {
  const out = [];
  do {
    let byte = value & 0x7f;
    value = Math.floor(value / 128);
    if (value) byte |= 0x80;
    out.push(byte);
  } while (value);
  return out;
}

function i32(value) {
  const out = [];
  for (;;) {
    const byte = value & 0x7f;
    value >>= 7;
    if ((value === 0 && !(byte & 0x40)) || (value === -1 && byte & 0x40)) {
      out.push(byte);
      return out;
    }
    out.push(byte | 0x80);
  }
}

function sections(bytes) {
  const found = [];
  let at = 8;
  while (at < bytes.length) {
    const id = bytes[at];
    const size = readU32(bytes, at + 1);
    found.push({ id, start: at, body: size.at, end: size.at + size.value });
    at = size.at + size.value;
  }
  return found;
}

// Null when a segment is not an active one at a constant offset of memory 0 (then nothing is
// merged), or when the module imports its memory.
function segments(bytes, section) {
  const count = readU32(bytes, section.body);
  const found = [];
  let at = count.at;
  for (let i = 0; i < count.value; ++i) {
    if (bytes[at] !== 0 || bytes[at + 1] !== I32_CONST) return null;
    const offset = readI32(bytes, at + 2);
    if (bytes[offset.at] !== END) return null;
    const size = readU32(bytes, offset.at + 1);
    found.push({ offset: offset.value >>> 0, data: bytes.subarray(size.at, size.at + size.value) });
    at = size.at + size.value;
  }
  return found.sort((a, b) => a.offset - b.offset);
}

function importsMemory(bytes, section) {
  const count = readU32(bytes, section.body);
  let at = count.at;
  for (let i = 0; i < count.value; ++i) {
    for (let name = 0; name < 2; ++name) {
      const length = readU32(bytes, at);
      at = length.at + length.value;
    }
    const kind = bytes[at++];
    if (kind === 2) return true;
    if (kind === 0) at = readU32(bytes, at).at;
    else if (kind === 1) {
      const hasMaximum = bytes[at + 1] & 1;
      at = readU32(bytes, at + 2).at;
      if (hasMaximum) at = readU32(bytes, at).at;
    } else if (kind === 3) at += 2;
    else return true; // an import this script does not know: leave the module alone
  }
  return false;
}

// A gap wider than this starts a segment of its own: the raw file would grow by all of it.
const WIDEST_GAP = 64 * 1024;

// The data section's body with neighbouring segments joined, or null if any overlap.
function merged(list) {
  const groups = [];
  let previousEnd = -1;
  for (const segment of list) {
    if (segment.offset < previousEnd) return null;
    if (!groups.length || segment.offset - previousEnd > WIDEST_GAP) groups.push([]);
    groups[groups.length - 1].push(segment);
    previousEnd = segment.offset + segment.data.length;
  }
  const parts = [Uint8Array.from(u32(groups.length))];
  for (const group of groups) {
    const first = group[0].offset;
    const last = group[group.length - 1];
    const data = new Uint8Array(last.offset + last.data.length - first);
    for (const segment of group) data.set(segment.data, segment.offset - first);
    parts.push(Uint8Array.from([0, I32_CONST, ...i32(first | 0), END, ...u32(data.length)]), data);
  }
  return { count: groups.length, body: Buffer.concat(parts) };
}

function section(id, body) {
  return Uint8Array.from([id, ...u32(body.length), ...body]);
}

const path = process.argv[2];
const bytes = new Uint8Array(readFileSync(path));
const all = sections(bytes);
const data = all.find((s) => s.id === DATA);
const imports = all.find((s) => s.id === IMPORT);
const list = data && !(imports && importsMemory(bytes, imports)) ? segments(bytes, data) : null;
const joined = list && list.length > 1 ? merged(list) : null;
if (joined) {
  const parts = [bytes.subarray(0, 8)];
  for (const s of all) {
    if (s.id === DATA) parts.push(section(DATA, joined.body));
    else if (s.id === DATA_COUNT) parts.push(section(DATA_COUNT, u32(joined.count)));
    else parts.push(bytes.subarray(s.start, s.end));
  }
  writeFileSync(path, Buffer.concat(parts));
  console.log(`${path}: ${list.length} data segments merged into ${joined.count}`);
}
