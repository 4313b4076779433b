// Validates mutation reports against the mutation-testing report schema.
//   node ValidateReport.mjs <folder with node_modules> <report.json>...
// Prints one line per report; exits 1 when one does not validate.
import { createRequire } from 'module';
import fs from 'fs';
import path from 'path';

const [packages, ...reports] = process.argv.slice(2);
const require = createRequire(path.join(path.resolve(packages), 'node_modules', 'index.js'));
const Ajv = require('ajv').default;
const addFormats = require('ajv-formats');
const schema = require('mutation-testing-report-schema/mutation-testing-report-schema.json');
const ajv = new Ajv({ allErrors: true, strict: false });
addFormats(ajv);
const validate = ajv.compile(schema);
let failed = false;
for (const report of reports) {
  if (validate(JSON.parse(fs.readFileSync(report, 'utf8')))) {
    console.log(`${report}: valid`);
  } else {
    failed = true;
    console.log(`${report}: ${ajv.errorsText(validate.errors)}`);
  }
}
process.exit(failed ? 1 : 0);
