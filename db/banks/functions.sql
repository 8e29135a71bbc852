\ir cuentas.sql
\ir movimientos.sql
\ir formatos.sql
\ir conciliacion.sql
\ir desembolso.sql
