// The page's own loader of the game core (src/host/bridge.ts), for the scripts that run the
// core under Node: the TypeScript made JavaScript as the page's build would, then imported.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import ts from 'typescript';

const source = readFileSync(join(import.meta.dirname, '../src/host/bridge.ts'), 'utf8');
const { outputText } = ts.transpileModule(source, {
  compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
});
export const { loadCore } = await import(`data:text/javascript,${encodeURIComponent(outputText)}`);
