// Writes a brotli (.br) and a gzip (.gz) copy beside every file of the build, each at the
// strongest setting, so that the server sends bytes compressed once, at build time. A copy
// that would not be smaller than the file itself is not written.
import { readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

export const ENCODINGS = [
  {
    name: 'br',
    suffix: '.br',
    pack: (bytes) =>
      brotliCompressSync(bytes, {
        params: {
          [constants.BROTLI_PARAM_QUALITY]: 11,
          [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
        },
      }),
  },
  { name: 'gzip', suffix: '.gz', pack: (bytes) => gzipSync(bytes, { level: 9 }) },
];
const COPY = new RegExp(`(${ENCODINGS.map((e) => e.suffix.replace('.', '\\.')).join('|')})$`);

function files(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    return entry.isDirectory() ? files(path) : [path];
  });
}

// Returns how many copies it wrote; copies left from an earlier build are removed first.
export function compress(dist) {
  const [copies, originals] = [
    files(dist).filter((f) => COPY.test(f)),
    files(dist).filter((f) => !COPY.test(f)),
  ];
  for (const copy of copies) rmSync(copy);
  let written = 0;
  for (const file of originals) {
    const bytes = readFileSync(file);
    for (const { suffix, pack } of ENCODINGS) {
      const packed = pack(bytes);
      if (packed.length >= bytes.length) continue;
      writeFileSync(file + suffix, packed);
      written++;
    }
  }
  return written;
}

if (process.argv[1] === import.meta.filename) {
  const dist = resolve(process.argv[2] ?? join(import.meta.dirname, '../dist'));
  console.log(`${compress(dist)} compressed copies written in ${dist}`);
}
